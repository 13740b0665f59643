/*
 * Reads commands line by line and plays them through the `Player`. `runScript` wraps each line in
 * `Arguments`, which cuts off the comment and hands out the words in order, and `run` picks the
 * command by its first word. An `Error` from either stops the script and comes out again with the
 * number and text of the line.
 */
#include "tools/play/script.h"

#include <sstream>

namespace play {
namespace {

constexpr double LONGEST_WAIT_SECONDS = 1e6;

class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line.substr(0, line.find('#'))) {}

    bool numberFollows() {
        // At the end of the line `peek` gives EOF, which matches none of these, so a bare "tap"
        // goes on to ask for a name and fails as a missing argument.
        return std::string_view("-.0123456789").find(static_cast<char>((_words >> std::ws).peek())) !=
               std::string_view::npos;
    }
    bool atEnd() { return (_words >> std::ws).peek() == EOF; }

    template <class T>
    T next() {
        T value{};
        if (!(_words >> value)) throw Error("an argument is missing or malformed");
        return value;
    }
    std::string word() { return next<std::string>(); }
    // Braces guarantee that x is read before y; the arguments of a plain call may be evaluated in
    // either order.
    Point point() { return {next<double>(), next<double>()}; }
    double seconds() {
        const auto value = next<double>();
        if (value < 0 || value > LONGEST_WAIT_SECONDS) throw Error("that is no time to wait");
        return value;
    }

private:
    std::istringstream _words;
};

void run(Player& player, Arguments& arguments, std::ostream& output) {
    const std::string command = arguments.word();
    if (command == "tap") {
        player.tap(arguments.numberFollows() ? arguments.point() : player.centreOf(arguments.word()));
    } else if (command == "down" || command == "move") {
        const int finger = arguments.next<int>();
        command == "down" ? player.down(finger, arguments.point()) : player.move(finger, arguments.point());
    } else if (command == "up") {
        player.up(arguments.next<int>());
    } else if (command == "wait") {
        player.wait(arguments.seconds());
    } else if (command == "until") {
        player.until(arguments.word());
    } else if (command == "goto") {
        player.goTo(arguments.word());
    } else if (command == "back") {
        player.runtime().pressBack();
    } else if (command == "background" || command == "foreground") {
        player.runtime().setActive(command == "foreground");
    } else if (command == "resize") {
        const std::string width = arguments.word();
        player.runtime().resize(parseSize(width + "x" + arguments.word()));
    } else if (command == "shot") {
        player.shot(arguments.word());
    } else if (command == "state") {
        output << player.state() << std::endl;
    } else {
        throw Error("there is no such command");
    }
    // Asked only now, as how many words belong to a command depends on the command; it has taken
    // effect by then.
    if (!arguments.atEnd()) throw Error("there are too many arguments");
}

}  // namespace

void runScript(Player& player, std::istream& commands, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Counts blank lines and comments too, so that the number matches the script's own lines.
        ++number;
        try {
            if (Arguments arguments(line); !arguments.atEnd()) run(player, arguments, output);
        } catch (const Error& error) {
            throw Error("line {}, '{}': {}", number, line, error.what());
        }
    }
    if (commands.bad()) throw Error("the script cannot be read");
}

}  // namespace play
