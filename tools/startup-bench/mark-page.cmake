# Adds the start-up benchmark's load marker to a copy of the report's page:
#   cmake -DPAGE=<index.html> -DMARKER=<load-marker.html> -P mark-page.cmake
# The marker goes just before </body>; a page without one fails the build.
file(READ ${PAGE} page)
file(READ ${MARKER} marker)
string(FIND "${page}" "</body>" at REVERSE)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no </body>")
endif()
string(SUBSTRING "${page}" 0 ${at} head)
string(SUBSTRING "${page}" ${at} -1 tail)
file(WRITE ${PAGE} "${head}${marker}${tail}")
