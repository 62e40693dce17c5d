// A tool's command line, read the same way by every tool: "--help" anywhere
// prints the usage on stdout; an unknown option, an option's missing or bad
// value and a stray argument are each named on stderr with what is wrong, the
// usage after it, and the tool stops with exit status 2.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vx::tools {

class CommandLine {
public:
    CommandLine(std::string tool, const char* usage) : tool_(std::move(tool)), usage_(usage) {}

    CommandLine& flag(const std::string& name, bool& into);
    // A flag that may take the next argument as its own word, when `takeWord` accepts it.
    CommandLine& flag(const std::string& name, bool& into, std::function<bool(const std::string& next)> takeWord);
    CommandLine& wholeNumber(const std::string& name, int& into, int least);
    CommandLine& wholeNumber(const std::string& name, long long& into, long long least);
    CommandLine& wholeNumber(const std::string& name, std::uint64_t& into, std::uint64_t least);
    // A finite number above `above`.
    CommandLine& number(const std::string& name, double& into, double above);
    // A value of any text but the empty one; `needs` says what it is ("a directory").
    CommandLine& text(const std::string& name, const std::string& needs, std::function<void(const std::string&)> take);
    // Arguments that are not options, at least `least` and at most `most` of them; without this, none is taken.
    CommandLine& arguments(std::vector<std::string>& into, std::size_t least = 0, std::size_t most = SIZE_MAX);

    // Nothing when the tool goes on; else the status it exits with, the answer already printed.
    std::optional<int> read(int argc, char** argv);
    // For what the tool checks of the options together: names what is wrong, then the usage; returns 2.
    int refuse(const std::string& what) const;

private:
    struct Option {
        std::string name;
        std::string needs;  // what its value must be; empty for a flag
        // Takes the value (a flag: the next argument, or nothing at the end); false when it is not taken.
        std::function<bool(const std::optional<std::string>&)> take;
    };
    template <class Whole>
    CommandLine& whole(const std::string& name, Whole& into, Whole least);
    const Option* find(const std::string& name) const;

    std::string tool_;
    const char* usage_;
    std::vector<Option> options_;
    std::vector<std::string>* arguments_ = nullptr;
    std::size_t leastArguments_ = 0, mostArguments_ = 0;
};

}  // namespace vx::tools
