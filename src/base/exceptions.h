#pragma once
// Failures the program raises. Every one derives from std::exception, so an event dispatch can
// catch what escapes a handler, show it and keep the program running.

#include <stdexcept>
#include <string>

namespace vextal::base {

/// Base of the program's own failures.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An array index outside 0..ubound.
class OutOfBounds : public Exception {
 public:
  using Exception::Exception;
};

/// A missing object was used (a control or window looked up by a name that does not exist).
class NilObjectException : public Exception {
 public:
  using Exception::Exception;
};

/// A type-tested cast failed (a control found by name is not of the expected kind).
class TypeMismatchException : public Exception {
 public:
  using Exception::Exception;
};

/// A window or control was made or touched off the GUI thread.
class ThreadAccessException : public Exception {
 public:
  using Exception::Exception;
};

/// Shows "Exception in method " + method through the platform's message box. Long routines that
/// catch their own failures report this way.
void report_exception_in(const std::string& method);

}  // namespace vextal::base
