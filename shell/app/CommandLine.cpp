/*
 * Reads the arguments in one pass from left to right into a CommandLine, then checks the options
 * against each other. Options that take a number go through parseNumber, and every refusal is
 * thrown as std::invalid_argument, so the caller gets either a complete result or one message. The
 * checks across options wait until the loop is over, which lets the options come in any order.
 */
#include "shell/app/CommandLine.hpp"

#include <charconv>
#include <stdexcept>

namespace {

// The whole text must be the number. std::from_chars skips no blanks and takes no plus sign, and
// for an unsigned N it takes no minus sign either.
template <class N>
N parseNumber(const std::string& option, const std::string& text, N min) {
  N value{};
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Three cases end here: no digits or a number too large for N (ec is set), text left over ("12x"
  // stops with ptr at the "x"), and a number below min ("-1" for an int with min 0).
  if (ec != std::errc() || ptr != end || value < min)
    throw std::invalid_argument(option + " wants a whole number of at least " +
                                std::to_string(min) + ", not \"" + text + "\"");
  return value;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Steps i onto the value, so that the loop does not read it again as an option; call it once
    // per option. arg is bound to the element and not to i, so it still names the option
    // afterwards. Text that starts with dashes is taken as a value too.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].empty())
        throw std::invalid_argument(arg + " wants a value");
      return args[++i];
    };
    if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad option later in the list still throws.
      line.help = true;
    } else if (arg == "--seed") {
      // An option given twice keeps its last value.
      line.seed = parseNumber<std::uint64_t>(arg, value(), 0);
    } else if (arg == "--data-dir") {
      line.dataDir = value();
    } else if (arg == "--script") {
      line.script = value();
    } else if (arg == "--frames") {
      line.frames = parseNumber<int>(arg, value(), 0);
    } else if (arg == "--module-dir") {
      line.moduleDir = value();
    } else if (arg == "--open") {
      line.open = value();
    } else if (arg == "--clock") {
      line.clock = true;
    } else if (arg == "--window-questions") {
      line.windowQuestions = true;
    } else if (arg == "--time-start") {
      line.timeStart = true;
    } else {
      throw std::invalid_argument("unknown option \"" + arg + "\" (try --help)");
    }
  }
  if (line.clock && !line.open) throw std::invalid_argument("--clock belongs to an --open run");
  // The optionals are tested for presence, not for their number: "--frames 0" counts as given and
  // is refused without --headless.
  if (!line.headless && (line.script || line.frames))
    throw std::invalid_argument("--script and --frames belong to a --headless run");
  if (line.headless && line.timeStart)
    throw std::invalid_argument("--time-start belongs to a run in a window");
  return line;
}

// The 250 ticks named here repeat kDefaultFrames of the headless run; change both together.
std::string usageText() {
  return "usage: clinic [--module-dir DIR] [--data-dir DIR] [--seed N] [--window-questions]\n"
         "       clinic --headless [--seed N] [--data-dir DIR] [--script FILE] [--frames N] "
         "[--module-dir DIR]\n"
         "\n"
         "  --headless     run without a window: offscreen drawing, silent recorded sound,\n"
         "                 dialogs answered by the script's 'answer' lines\n"
         "  --script FILE  headless commands, one a line (tap, wait, until, expect, print, shot "
         "...)\n"
         "  --frames N     ticks to run (after the script, if any); 250 when neither is given\n"
         "  --seed N       the seed of the game's random numbers\n"
         "  --data-dir DIR the save folder (headless runs otherwise use a fresh scratch folder)\n"
         "  --open KEY     open the module of KEY at once (\"ycattreatment1\"), to try one module\n"
         "  --clock        with --open: as if the pet had been sent up against the clock\n"
         "  --window-questions  ask yes/no questions in the game's own window, as where the\n"
         "                 system shows no message box (headless: 'answer' taps the panel)\n"
         "  --module-dir DIR  where the module libraries are (default: modules/ beside the "
         "executable)\n"
         "  --time-start   (in a window) once the first frame is shown, print the renderer\n"
         "                 that draws it and the steady clock in nanoseconds, then leave: what\n"
         "                 bench/window_start_bench times\n";
}
