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

# Unity builds (CORVANE_UNITY_TESTS) compile a test program's files a few at a time as one
# translation unit: GoogleTest's templates and the test bodies' inline code are then
# compiled once per batch instead of once per file. Each file keeps its own helpers in an
# anonymous namespace, so those must not share a name with another test file's.
option(CORVANE_UNITY_TESTS "Compile the test programs in batches of files (unity build)" OFF)
function(corvane_unity target)
  if(CORVANE_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()
