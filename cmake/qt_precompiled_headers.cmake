# Precompiled Qt headers for the widget targets. Every view pulls in the same handful of large Qt
# headers; parsing them once per target instead of once per file cuts the build by about a third.
option(KREMNEDOL_PCH "Precompile the Qt headers of the widget targets" ON)

set(KREMNEDOL_QT_PCH_HEADERS
    <QApplication>
    <QEvent>
    <QGroupBox>
    <QLabel>
    <QPainter>
    <QPixmap>
    <QProgressBar>
    <QPushButton>
    <QString>
    <QTimer>
    <QWidget>
)

# kremnedol_qt_precompiled_headers(target [FROM other] [EXTRA headers...])
# Gives target the Qt header set (plus EXTRA), or reuses other's precompiled header when both
# compile with the same flags.
function(kremnedol_qt_precompiled_headers target)
    if(NOT KREMNEDOL_PCH)
        return()
    endif()
    cmake_parse_arguments(ARG "" "FROM" "EXTRA" ${ARGN})
    if(ARG_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${KREMNEDOL_QT_PCH_HEADERS} ${ARG_EXTRA})
    endif()
endfunction()
