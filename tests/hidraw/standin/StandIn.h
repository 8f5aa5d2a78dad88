#pragma once
// The devices behind the stand-in's nodes, for a test linked with the stand-in itself.
#include "device/sim/SimBackend.h"

namespace corvane {

SimBackend& StandInDevices();

}  // namespace corvane
