/*
 * Runs the tool and exits with its status as a number.
 */
#include <utility>

#include "installation/driver.h"
#include "platform/process.h"

int main() { native_libc::platform::exitProcess(std::to_underlying(native_libc::run())); }
