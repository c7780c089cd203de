/*
 * Turns one line of text into one call on the driver, and the outcome into one JSON object.
 * Execute cuts the line at its first space, Perform picks the call by the command before it, and
 * Arguments reads the rest in the form which that command asks for. A line that doesn't fit throws
 * on the way, and Execute turns the exception into an "error" member, so that a bad line still
 * gets a full answer. The state and the events are read after the command and so show its effects.
 */
#include "drive/Protocol.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "drive/Nodes.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"

namespace drive {

using namespace engine;

namespace {

constexpr float kPressPatience = 30;

// What follows a command's name. Each way of reading it throws unless it fits as a whole.
class Arguments {
public:
    // Keeps a view, so the line has to outlive this object; Execute's does.
    explicit Arguments(std::string_view text) : text_(text) {}

    // Keeps the blanks at both ends, which the other readings trim or split at: "type  a " types "
    // a ".
    std::string Verbatim() const { return std::string(text_); }

    std::string Name() const {
        if (Trim(text_).empty()) Fail("a name");
        return std::string(Trim(text_));
    }

    int Count() const {
        const std::optional<int> count = ParseInt(text_);
        if (!count || *count < 0) Fail("a count");
        return *count;
    }

    // The number of words has to match exactly: for a point, "10 20 5" fails with "expected 2
    // numbers but found '10 20 5'". Infinity and NaN are refused too, before they can become a
    // position.
    std::vector<float> Numbers(std::size_t count) const {
        std::vector<float> numbers;
        for (const std::string& word : Words(text_)) {
            const std::optional<float> number = ParseFloat(word);
            if (!number || !std::isfinite(*number)) Fail("numbers");
            numbers.push_back(*number);
        }
        if (numbers.size() != count) Fail(Format("{0} numbers", count));
        return numbers;
    }

    Vec2 Point() const {
        const std::vector<float> numbers = Numbers(2);
        return {numbers[0], numbers[1]};
    }

    // The lookup takes the trimmed text, so a choice with the key "" is the one for a command that
    // stands alone.
    template <class T>
    T OneOf(const std::map<std::string_view, T>& choices) const {
        const auto found = choices.find(Trim(text_));
        if (found == choices.end()) throw std::runtime_error(Format("'{0}' is not understood here", text_));
        return found->second;
    }

private:
    [[noreturn]] void Fail(std::string_view wanted) const {
        throw std::runtime_error(Format("expected {0} but found '{1}'", wanted, text_));
    }

    std::string_view text_;
};

// `steps` is the number of steps in one unit: with 10, 12.34 becomes 123.4, then 123, then 12.3.
// It is a double so that the division is done in double; a float 12.3 would show its error in the
// further digits.
Json Rounded(float value, double steps = 10) {
    return std::round(value * steps) / steps;
}

// A missing text, sprite or tap becomes null and isn't left out, so each node has the same
// members. The tap is in whole pixels.
Json Describe(const NodeInfo& node) {
    const Rect& r = node.rect;
    return Json::Object{
        {"path", node.path},
        {"rect", Json::Array{Rounded(r.x), Rounded(r.y), Rounded(r.width), Rounded(r.height)}},
        {"alpha", Rounded(node.alpha, 1000)},
        {"text", node.text ? Json(*node.text) : Json()},
        {"sprite", node.sprite ? Json(*node.sprite) : Json()},
        {"overflow", node.overflow},
        {"tap", node.tap ? Json(Json::Array{std::lround(node.tap->x), std::lround(node.tap->y)}) : Json()},
    };
}

// A detail never replaces a member that is already there: one called "kind" is dropped, and of two
// with the same name the first stays.
Json Describe(const GameEvent& event) {
    Json json = Json::Object{{"kind", event.kind}, {event.kind == "log" ? "text" : "name", event.name}};
    for (const auto& [name, value] : event.details) {
        if (!json.Find(name)) json.Add(name, value);
    }
    return json;
}

template <class T>
Json DescribeAll(const std::vector<T>& items) {
    // Starts as an array, so that no items give [] and not null.
    Json array = Json::Array{};
    for (const T& item : items) array.Push(Describe(item));
    return array;
}

// Waits for the node, unlike "tap", and then taps the pixel that the waiting returned.
void Press(Driver& driver, const std::string& name) {
    const std::optional<Vec2> pixel = driver.AwaitTappable(name, kPressPatience);
    if (!pixel) throw std::runtime_error(Format("no node '{0}' became tappable", name));
    driver.Tap(*pixel);
}

// Adds to `extras` what the answer holds beyond the usual.
void Perform(Driver& driver, std::string_view command, const Arguments& arguments, Json& extras) {
    // Each argument is read before the driver is called, so a line that doesn't fit throws before
    // its command has done anything. "up" and "quit" don't look at what follows them.
    if (command == "step") {
        driver.Step(arguments.Count());
    } else if (command == "nodes") {
        const auto listing = arguments.OneOf<Listing>({{"", Listing::Active}, {"tappable", Listing::Tappable}});
        extras.Add("nodes", DescribeAll(ListNodes(listing)));
    } else if (command == "tap") {
        driver.Tap(arguments.Point());
    } else if (command == "down") {
        driver.Down(arguments.Point());
    } else if (command == "move") {
        driver.Move(arguments.Point());
    } else if (command == "up") {
        driver.Up();
    } else if (command == "wheel") {
        const std::vector<float> numbers = arguments.Numbers(3);
        driver.Wheel({numbers[0], numbers[1]}, numbers[2]);
    } else if (command == "press") {
        Press(driver, arguments.Name());
    } else if (command == "key") {
        driver.PressKey(arguments.OneOf<Key>(
            {{"back", Key::Back}, {"enter", Key::Enter}, {"space", Key::Space}, {"backspace", Key::Backspace}}));
    } else if (command == "type") {
        driver.Type(arguments.Verbatim());
    } else if (command == "drop") {
        driver.Drop(arguments.Name());
    } else if (command == "focus") {
        driver.Focus(arguments.OneOf<bool>({{"0", false}, {"1", true}}));
    } else if (command == "shot") {
        Driver::Shot(arguments.Name());
    } else if (command == "quit") {
        // The driver is stopped in Execute, on the same path as when the game ends itself.
        Application::Quit();
    } else {
        throw std::runtime_error(Format("unknown command '{0}'", command));
    }
}

}  // namespace

Json Execute(Driver& driver, std::string_view line) {
    // Input with Windows line ends leaves a '\r' here, which would make "quit" an unknown command.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view command = line.substr(0, line.find(' '));
    Json extras = Json::Object{};
    try {
        // Without a space the command is the whole line. For "up" the rest would begin at 3, past
        // the size of 2, and substr would throw; the minimum gives an empty text.
        Perform(driver, command, Arguments(line.substr(std::min(command.size() + 1, line.size()))), extras);
    } catch (const std::exception& error) {
        extras.Add("error", error.what());
    }

    const std::string state = Driver::State();
    const std::vector<std::string> backStack = Driver::BackStack();
    Json::Object answer{{"frame", Time::Frame()},
                        {"state", state.empty() ? Json() : Json(state)},
                        {"backStack", Json::Array(backStack.begin(), backStack.end())},
                        {"timeScale", Time::Scale()}};
    // Comes after the state has been read and before the events are taken, so the answer shows the
    // state the command left and can still hold events from quitting.
    if (Application::WantsToQuit()) {
        driver.Quit();
        extras.Add("quit", true);
    }
    answer.emplace_back("events", DescribeAll(driver.TakeEvents()));
    answer.insert(answer.end(), extras.Members().begin(), extras.Members().end());
    return answer;
}

}  // namespace drive
