// folimo-case: Folimo's case conversion on the command line, standard input to
// standard output.

#include "CaseStream.h"
#include "SuggestionCounter.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace folimo;

namespace {

constexpr size_t pieceSize = 64 * 1024;

constexpr std::string_view usage =
    "Usage: folimo-case MODE < input > output\n"
    "\n"
    "Changes the letter case of UTF-8 text read from standard input.\n"
    "\n"
    "Modes:\n"
    "  upper     UPPER CASE\n"
    "  lower     lower case\n"
    "  invert    iNVERT EVERY LETTER'S CASE\n"
    "  sentence  Sentence case. Like this\n"
    "  title     Title Case For Every Word\n"
    "  suggest   print the suggested mode: invert or none\n";

enum ExitCode { success = 0, ioFailure = 1, badUsage = 2 };

int fail(ExitCode code, const std::string &message)
{
    std::fprintf(stderr, "folimo-case: %s\n", message.c_str());
    if (code == badUsage)
        std::fputs("Try 'folimo-case --help'.\n", stderr);
    return code;
}

bool writeAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Calls take(piece) for every piece of standard input; false on a read error.
template <class Take>
bool readPieces(Take &&take)
{
    std::string buffer(pieceSize, '\0');
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!take(std::string_view(buffer.data(), size_t(n))))
            return true;
    }
}

std::optional<CaseConversion> modeNamed(std::string_view name)
{
    for (CaseConversion mode : allCases) {
        std::string lowered(label(mode));
        for (char &c : lowered)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (name == lowered)
            return mode;
    }
    return std::nullopt;
}

int convert(CaseConversion mode)
{
    CaseStream stream(mode);
    std::string out;
    bool isWritten = true;
    const bool isRead = readPieces([&](std::string_view piece) {
        out.clear();
        stream.convert(piece, out);
        return isWritten = writeAll(out);
    });
    if (!isRead)
        return fail(ioFailure, std::string("cannot read standard input: ") + std::strerror(errno));
    if (isWritten) {
        out.clear();
        stream.finish(out);
        isWritten = writeAll(out);
    }
    if (!isWritten)
        return fail(ioFailure, std::string("cannot write standard output: ") + std::strerror(errno));
    return success;
}

int suggest()
{
    SuggestionCounter counter;
    if (!readPieces([&](std::string_view piece) { counter.add(piece); return true; }))
        return fail(ioFailure, std::string("cannot read standard input: ") + std::strerror(errno));
    if (!writeAll(counter.finish() ? "invert\n" : "none\n"))
        return fail(ioFailure, std::string("cannot write standard output: ") + std::strerror(errno));
    return success;
}

} // namespace

int main(int argc, char **argv)
{
    // A closed pipe is a write error to report, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);

    if (argc < 2)
        return fail(badUsage, "missing mode");
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        if (argc > 2)
            return fail(badUsage, std::string("unexpected argument '") + argv[2] + "'");
        return writeAll(usage) ? success : ioFailure;
    }
    if (argc > 2)
        return fail(badUsage, std::string("unexpected argument '") + argv[2] + "'");
    if (name == "suggest")
        return suggest();
    if (const std::optional<CaseConversion> mode = modeNamed(name))
        return convert(*mode);
    return fail(badUsage, "unknown mode '" + std::string(name) + "'");
}
