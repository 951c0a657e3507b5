/*
 * Rethrows the exception being handled to read its text; with none active, `throw;` terminates the
 * program.
 */
#include "escaped_exception.h"

#include <exception>

namespace engine::detail {

std::string EscapedExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace engine::detail
