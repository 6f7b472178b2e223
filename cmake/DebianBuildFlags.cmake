# Release builds take Debian's own compiler and linker flags, asked from dpkg-buildflags with every
# hardening feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): -O2 -g, the stack protector,
# _FORTIFY_SOURCE, format checks, PIE, RELRO and immediate binding, as a Debian package of this
# program would be built. They replace CMake's own Release flags (-O3) for C, C++ and assembly.
#
# On x86-64, dpkg-buildflags from 1.22 on also gives control-flow protection and stack-clash
# protection under hardening=+all; an older one (Debian 12) is asked for the same through its
# maintainer hooks (DEB_*_MAINT_APPEND). Debian 12's own start files (Scrt1.o, crti.o, crtn.o)
# carry no control-flow property note, so the linker is told to mark the program as built for
# indirect-branch tracking and shadow stacks, which every object compiled here is.
#
# Without dpkg-buildflags (not a Debian system) a Release build keeps CMake's flags.
option(VREL_DEBIAN_FLAGS "Build Release with the flags of dpkg-buildflags (hardening=+all)" ON)

function(vrel_debian_build_flags)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT VREL_DEBIAN_FLAGS)
    return()
  endif()
  find_program(VREL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT VREL_DPKG_BUILDFLAGS)
    message(STATUS "dpkg-buildflags not found: Release keeps CMake's own flags")
    return()
  endif()

  set(env DEB_BUILD_MAINT_OPTIONS=hardening=+all)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${VREL_DPKG_BUILDFLAGS} --query-features hardening
    OUTPUT_VARIABLE features COMMAND_ERROR_IS_FATAL ANY)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(append)
    if(NOT features MATCHES "Feature: branch")
      list(APPEND append -fcf-protection)
      list(APPEND env "DEB_LDFLAGS_MAINT_APPEND=-Wl,-z,ibt -Wl,-z,shstk")
    endif()
    if(NOT features MATCHES "Feature: stackclash")
      list(APPEND append -fstack-clash-protection)
    endif()
    if(append)
      list(JOIN append " " append)
      list(APPEND env "DEB_CFLAGS_MAINT_APPEND=${append}" "DEB_CXXFLAGS_MAINT_APPEND=${append}")
    endif()
  endif()

  foreach(name CPPFLAGS CFLAGS CXXFLAGS ASFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${env} ${VREL_DPKG_BUILDFLAGS} --get ${name}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  set(CMAKE_C_FLAGS_RELEASE "${CPPFLAGS} ${CFLAGS} -DNDEBUG" PARENT_SCOPE)
  set(CMAKE_CXX_FLAGS_RELEASE "${CPPFLAGS} ${CXXFLAGS} -DNDEBUG" PARENT_SCOPE)
  set(CMAKE_ASM_FLAGS_RELEASE "${CPPFLAGS} ${ASFLAGS}" PARENT_SCOPE)
  foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_RELEASE "${LDFLAGS}" PARENT_SCOPE)
  endforeach()
  message(STATUS "Release flags from dpkg-buildflags: ${CPPFLAGS} ${CXXFLAGS} | ${LDFLAGS}")
endfunction()
vrel_debian_build_flags()
