# Where an installed game keeps its parts. The game finds its data and modules from where its
# binary is, so an install under any prefix, or unpacked from a package, works without a rebuild.
include(GNUInstallDirs)
set(KREMNEDOL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kremnedol)
set(KREMNEDOL_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/kremnedol)
file(RELATIVE_PATH KREMNEDOL_DATA_FROM_BINARY
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${KREMNEDOL_INSTALL_DATADIR})
file(RELATIVE_PATH KREMNEDOL_MODULES_FROM_BINARY
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${KREMNEDOL_INSTALL_MODULEDIR})

# kremnedol_install_program(target): into the binaries, finding the encoder library installed
# among the modules.
function(kremnedol_install_program target)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${KREMNEDOL_MODULES_FROM_BINARY}")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# kremnedol_install_module(target): a library the game loads or links from its own folder.
function(kremnedol_install_module target)
    install(TARGETS ${target} LIBRARY DESTINATION ${KREMNEDOL_INSTALL_MODULEDIR})
endfunction()
