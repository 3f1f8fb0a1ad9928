#include "support/result.h"

namespace native_libc {

std::unexpected<Failure> fail(Error error, std::source_location place) {
  Failure failure{.code = error, .trace = {}};
  failure.trace.record(place);
  return std::unexpected{failure};
}

}  // namespace native_libc
