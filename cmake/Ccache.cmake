# Use ccache when it is installed. The base directory and the unhashed working
# directory let a fresh clone in another folder reuse the cache.
find_program(VANTO_CCACHE ccache)
if(VANTO_CCACHE)
  set(_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VANTO_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()
