#ifndef NATIVE_LIBC_TESTS_CHECKS_SOUND_RUN_H
#define NATIVE_LIBC_TESTS_CHECKS_SOUND_RUN_H

#include <string>

#include "machines/simulated_machine.h"

namespace native_libc::test {

/// Runs the whole tool and checks what must hold on any machine: either status 0 and a complete text whose folders
/// hold their markers, or status 1 and a named error. Gives "Success" or that name.
std::string runAndCheckSoundness(SimulatedMachine& machine);

}  // namespace native_libc::test

#endif  // NATIVE_LIBC_TESTS_CHECKS_SOUND_RUN_H
