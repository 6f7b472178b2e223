// Lays out the canvas and builds the bar's controls once the navigation scripts are loaded.
layoutPanels();
placeLeaderPortraits();
buildPagesGrid();
buildDots();
updateActive();
restPanel(currentPage());
updateUI();
