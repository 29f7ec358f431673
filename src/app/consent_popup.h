#pragma once
// Once per installation: may the ads service personalise ads? Asked over the Ludo lobby once the ads service
// is ready, and never again after Yes or No.

class ConsentPopup {
  public:
    /// Shows the popup when it is due and the ads service is ready; otherwise asks again a second later.
    static void checkShouldShowGDPRPopup(float);
    static void createGDPRPopup();
};
