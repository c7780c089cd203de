#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

class GameModule;

// What opens a new game: the players' heads appear in two large panels and fly to their seats, and the panels shrink
// away into the score panels.
class TableIntroduction {
public:
    // The variant for the mode and the screen set.
    Routine Play(Handle<GameModule> table);
    // Clears the table of an introduction whose routine was stopped.
    void Abandon();

    // Where the normal set's panel of team 0 or 1 comes to rest, given the canvas and the margins to stay clear of.
    static Vec2 PanelCorner(int team, Vec2 canvas, float top, float bottom);

private:
    // Where the template has a node that the introduction moves.
    struct Home {
        Handle<Node> node;
        Handle<Node> parent;
        int siblingIndex = 0;
        Vec2 position{0};
        Vec2 size{0};
    };

    Routine SoloGameAnimation_Normal();
    Routine SoloGameAnimation_NewTheme();
    Routine MultiGameAnimation_Normal();
    Routine MultiGameAnimation_NewTheme();
    Routine FlyHeadsToSeats(std::string_view heads);
    Routine PopCaptionsThenSeats();

    void ShowPanels();
    void FlyToSeats(std::string_view name, Vec2 position, std::optional<Vec2> size = {});
    void PopCaptions();
    void HideUntilPopped(NodeRef text);
    void FadeInSeats();
    void MovePanelsToCorners();
    void Finish(bool instant);

    // Set while an introduction is on the table.
    Handle<GameModule> table_;
    std::vector<Vec2> panelPositions_;
    // What Finish has to put back, and to return to scale 1.
    std::vector<Home> borrowed_;
    std::vector<Handle<Node>> scaled_;
};

}  // namespace spades
