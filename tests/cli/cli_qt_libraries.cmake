# vanto-cli draws with the board painter (QtGui), plays network games
# (QtNetwork) and must not pull in Qt
# Widgets or the other GUI-only modules: it runs on machines and in scripts
# where only the core and QtGui are wanted. Run by CTest as
#   cmake -DCLI=<path to vanto-cli> -DEXPECT_GUI=ON|OFF -P cli_qt_libraries.cmake
# and fails when ldd lists a forbidden library, or when the list cannot be read
# (so the test never passes on an empty answer).

if(NOT CLI OR NOT EXISTS "${CLI}")
  message(FATAL_ERROR "vanto-cli not found: '${CLI}'")
endif()
find_program(LDD ldd REQUIRED)
execute_process(COMMAND ${LDD} ${CLI} OUTPUT_VARIABLE libs ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ldd ${CLI} failed (${rc}): ${err}")
endif()
if(NOT libs MATCHES "libc\\.so")
  message(FATAL_ERROR "ldd gave no library list for ${CLI}:\n${libs}")
endif()

# QtSvg (its SVG generator needs QtGui only) writes the figures as SVG;
# QtNetwork carries the network peer.
set(forbidden Widgets PrintSupport Multimedia MultimediaWidgets SvgWidgets OpenGLWidgets)
set(found "")
foreach(module IN LISTS forbidden)
  if(libs MATCHES "libQt6${module}\\.so")
    list(APPEND found Qt6${module})
  endif()
endforeach()
if(found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "vanto-cli links ${found}; it may link Qt6Core, Qt6Gui, Qt6Svg and Qt6Network only:\n${libs}")
endif()
if(EXPECT_GUI AND NOT libs MATCHES "libQt6Gui\\.so")
  message(FATAL_ERROR "vanto-cli is expected to draw with Qt6Gui but does not link it:\n${libs}")
endif()
message(STATUS "vanto-cli links no Qt Widgets, PrintSupport or Multimedia")
