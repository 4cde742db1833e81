#pragma once
// The exception classes of the system. Every failure is one of these; the control and the
// application catch them at their event handlers and show the message in the default error box.

#include <exception>
#include <string>

namespace vellora {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  const std::string Message;
};

// The reader's error: an unterminated comment at the end of the input.
class EParseError : public Exception {
 public:
  using Exception::Exception;
};

// A layout failure that drops one section (a table with too many columns).
class EProcessError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened or read.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

// A value that does not convert (a number or a colour in a settings file).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A drawing surface or bitmap that cannot be made.
class EOutOfResources : public Exception {
 public:
  EOutOfResources() : Exception("Out of Resources") {}
  using Exception::Exception;
};

// A print job that cannot be started or carried on (no printer, an output file not writable).
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vellora
