// Lays out the canvas and builds the bar's controls once the navigation scripts are loaded.
layoutPanels();
buildPagesGrid();
buildDots();
updateActive();
restPanel(currentPage());
updateUI();
