// Where cyrusbeck-trace's answers go. A write that fails says why, so that the program can stop
// with one line instead of answering into the void.
#pragma once

#include <string>
#include <string_view>

class TraceOutput
{
public:
    virtual ~TraceOutput() = default;
    virtual bool Write(std::string_view text) = 0;
    virtual bool Flush() = 0;
    // Why the last write or flush failed: "No space left on device".
    virtual std::string Failure() const = 0;
};

// Standard output through the C library's buffer: a line at a time on a terminal, so that a
// segment typed there is answered at once, and in whole blocks to a file or a pipe.
class StandardOutput final : public TraceOutput
{
public:
    bool Write(std::string_view text) override;
    bool Flush() override;
    std::string Failure() const override { return failure_; }

private:
    bool Check(bool ok);
    std::string failure_;
};
