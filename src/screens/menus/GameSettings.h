#pragma once

// What the settings screens' controls do. Each acts at once, and clicks as its switch should.
namespace spades::settings {

void SetQuickGame(bool quick);
void SetSound(bool on);
void SetVibration(bool on);
void SetShowSuit(bool on);
// The publisher's page, or without one the page that comes with the game.
void OpenPrivacyPolicy();

}  // namespace spades::settings
