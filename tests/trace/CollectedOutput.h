// The trace's standard output kept in a string, for running the whole program in process.
#pragma once

#include "trace/TraceOutput.h"

#include <string>
#include <string_view>

class CollectedOutput final : public TraceOutput
{
public:
    bool Write(std::string_view text) override
    {
        text_ += text;
        return true;
    }
    bool Flush() override { return true; }
    std::string Failure() const override { return {}; }
    const std::string &text() const { return text_; }

private:
    std::string text_;
};
