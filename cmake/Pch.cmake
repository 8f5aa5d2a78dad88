# Precompiled headers (CORVANE_PCH): the standard, Qt and GoogleTest headers that nearly
# every file of a target includes are parsed once per target instead of once per file,
# which is most of a GUI or test file's compile time. scripts/test turns it on for its
# builds; it is off by default so that a developer's build still shows a missing include.
set(CORVANE_PCH_STD <algorithm> <array> <filesystem> <functional> <memory> <optional> <string> <string_view> <vector>)
set(CORVANE_PCH_QT <QDialog> <QImage> <QKeyEvent> <QPainter> <QString> <QTimer> <QWidget>)

function(corvane_precompile target)
  if(CORVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# A target compiled with the same flags as another one uses that one's precompiled header.
function(corvane_precompile_reuse target from)
  if(CORVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# Unity builds (CORVANE_UNITY) compile the files of a test program or a GUI layer a few at a
# time as one translation unit: the precompiled header is loaded, and GoogleTest's and Qt's
# templates instantiated, once per batch instead of once per file (in a GUI layer most of a
# file's compile time). The files' own helpers in anonymous namespaces then share one scope
# with those of the other files of the batch: they need names of their own.
option(CORVANE_UNITY "Compile the test programs and the GUI layers in batches of files (unity build)" OFF)
function(corvane_unity target)
  if(CORVANE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
