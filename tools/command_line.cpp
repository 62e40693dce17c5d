/*
 * Turns a declared set of options into a single pass over argv. Each declaring call appends an
 * entry whose closure writes straight into the caller's variable, so those variables must outlive
 * read(). read() gives no value when the program should go on, 0 after printing help and 2 after a
 * refusal. Values are stored as the words are met, so a refusal leaves the earlier ones written.
 */
#include "tools/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace vx::tools {

namespace {

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for the type.
template <class Number>
std::optional<Number> parsed(const std::string& text) {
    Number n{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (error != std::errc() || stop != end) return std::nullopt;
    return n;
}

}  // namespace

CommandLine& CommandLine::flag(const std::string& name, bool& into) {
    return flag(name, into, [](const std::string&) { return false; });
}

CommandLine& CommandLine::flag(const std::string& name, bool& into,
                               std::function<bool(const std::string& next)> takeWord) {
    // An empty needs marks a flag, and read() then takes the result to mean "the next word was
    // used", not "the value was good".
    options_.push_back({name, "", [&into, takeWord](const std::optional<std::string>& next) {
                            into = true;
                            return next && takeWord(*next);
                        }});
    return *this;
}

template <class Whole>
CommandLine& CommandLine::whole(const std::string& name, Whole& into, Whole least) {
    options_.push_back({name, "a whole number of at least " + std::to_string(least),
                        [&into, least](const std::optional<std::string>& value) {
                            const std::optional<Whole> n = value ? parsed<Whole>(*value) : std::nullopt;
                            // A missing, malformed or too small value leaves the target untouched.
                            if (!n || *n < least) return false;
                            into = *n;
                            return true;
                        }});
    return *this;
}

CommandLine& CommandLine::wholeNumber(const std::string& name, int& into, int least) {
    return whole(name, into, least);
}
CommandLine& CommandLine::wholeNumber(const std::string& name, long long& into, long long least) {
    return whole(name, into, least);
}
CommandLine& CommandLine::wholeNumber(const std::string& name, std::uint64_t& into, std::uint64_t least) {
    return whole(name, into, least);
}

CommandLine& CommandLine::number(const std::string& name, double& into, double above) {
    char bound[32];
    std::snprintf(bound, sizeof bound, "%g", above);
    options_.push_back(
        {name, std::string("a number above ") + bound, [&into, above](const std::optional<std::string>& value) {
             const std::optional<double> n = value ? parsed<double>(*value) : std::nullopt;
             // from_chars also reads "inf" and "nan", hence the finite check. The bound itself is
             // refused: with above 0, "0" fails.
             if (!n || !std::isfinite(*n) || !(*n > above)) return false;
             into = *n;
             return true;
         }});
    return *this;
}

CommandLine& CommandLine::text(const std::string& name, const std::string& needs,
                               std::function<void(const std::string&)> take) {
    options_.push_back({name, needs, [take](const std::optional<std::string>& value) {
                            if (!value || value->empty()) return false;
                            take(*value);
                            return true;
                        }});
    return *this;
}

CommandLine& CommandLine::arguments(std::vector<std::string>& into, std::size_t least, std::size_t most) {
    arguments_ = &into;
    leastArguments_ = least;
    mostArguments_ = most;
    return *this;
}

const CommandLine::Option* CommandLine::find(const std::string& name) const {
    for (const Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

std::optional<int> CommandLine::read(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for before anything is stored, and wins even where it stands as another
    // option's value.
    for (const std::string& arg : args)
        if (arg == "--help") {
            std::fputs(usage_, stdout);
            return 0;
        }
    std::size_t taken = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::optional<std::string> next = i + 1 < args.size() ? std::optional(args[i + 1]) : std::nullopt;
        // A lone "-" counts as a plain argument, while "-5" is looked up as an option unless an
        // option before it takes it as its value.
        if (arg.size() > 1 && arg[0] == '-') {
            const Option* option = find(arg);
            if (!option) return refuse("unknown option " + arg);
            const bool tookNext = option->take(next);
            if (option->needs.empty()) {
                // Adds 1 only when the flag used the next word, which is then skipped.
                i += tookNext;
                continue;
            }
            // With a least of 1, "--starts 0" gives: --starts needs a whole number of at least 1,
            // not "0".
            if (!tookNext) return refuse(arg + " needs " + option->needs + (next ? ", not \"" + *next + "\"" : ""));
            ++i;
        } else if (!arguments_) {
            return refuse("unexpected argument " + arg);
        } else {
            arguments_->push_back(arg);
            ++taken;
        }
    }
    if (arguments_ && (taken < leastArguments_ || taken > mostArguments_)) {
        // Bounds 2 and 2 read "2", 1 and SIZE_MAX "at least 1", 1 and 3 "1 to 3".
        const std::string count = leastArguments_ == mostArguments_ ? std::to_string(leastArguments_)
                                  : mostArguments_ == SIZE_MAX
                                      ? "at least " + std::to_string(leastArguments_)
                                      : std::to_string(leastArguments_) + " to " + std::to_string(mostArguments_);
        return refuse("takes " + count + " arguments, not " + std::to_string(taken));
    }
    return std::nullopt;
}

// The 2 keeps a bad command line distinct from the 1 the benches return for a missed goal.
int CommandLine::refuse(const std::string& what) const {
    vx::log(vx::LogCategory(tool_), what);
    std::fputs(usage_, stderr);
    return 2;
}

}  // namespace vx::tools
