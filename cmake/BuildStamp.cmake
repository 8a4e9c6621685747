# Writes the build stamp header, run by the build whenever a stamped header changes:
#   cmake -DSETTINGS=<compiler and settings> -DHEADERS_FILE=<list, one a line> -DOUT=<header>
#         -P BuildStamp.cmake
# The stamp is a digest of the settings and of every listed header's content. The header is
# rewritten only when the stamp changes, so an edit that changes no byte rebuilds nothing.
file(STRINGS ${HEADERS_FILE} headers)
set(text "${SETTINGS}")
foreach(header ${headers})
  if(EXISTS ${header})
    file(SHA256 ${header} digest)
    string(APPEND text " ${digest}")
  else()
    string(APPEND text " gone:${header}")
  endif()
endforeach()
string(SHA256 digest "${text}")
string(SUBSTRING ${digest} 0 16 stamp)
set(content "// Written by the build (cmake/BuildStamp.cmake): this build's stamp.
#ifndef CLINIC_BUILD_STAMP
#define CLINIC_BUILD_STAMP \"${stamp}\"
#endif
")
set(old "")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUT} "${content}")
endif()
