#pragma once
// The program's exception classes. Failures of platform operations travel as these; the
// application's top-level handler shows Message() in a message box.
#include <stdexcept>
#include <string>

namespace zv {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A registry value that cannot be read as asked (wrong type, failed read).
class ERegistryException : public Exception {
    using Exception::Exception;
};

// A private-profile write that the system refused: "Unable to write to <file>".
class EIniFileException : public Exception {
    using Exception::Exception;
};

// COM: a failed creation, a refused interface, a failed call on an automation object.
class EOleError : public Exception {
    using Exception::Exception;
};
class EOleSysError : public EOleError {
public:
    EOleSysError(const std::string& message, long code) : EOleError(message), ErrorCode(code) {}
    long ErrorCode;
};
class EOleException : public EOleSysError {
    using EOleSysError::EOleSysError;
};
class EIntfCastError : public Exception {
    using Exception::Exception;
};

// The clipboard could not be opened or set.
class EClipboardException : public Exception {
    using Exception::Exception;
};

// A profile file that could not be read or written.
class EFileError : public Exception {
    using Exception::Exception;
};

}  // namespace zv
