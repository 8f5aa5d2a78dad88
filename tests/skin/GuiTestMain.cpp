// The GUI tests share one QApplication; they run on the offscreen platform unless a
// display is chosen explicitly.
#include <gtest/gtest.h>

#include <QApplication>

#include "skin/SkinAccessibility.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  corvane::InstallSkinAccessibility();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
