/*
 * Passes coin texts and the profile picture on to the shell, and answers with a null anchor or
 * does nothing while shellView_ is null.
 */
#include "lobby/shell_view.h"

#include "engine/nodes/label.h"
#include "lobby/lobby_shell.h"
#include "lobby/top_panel.h"

namespace lobby {

void ShellView::showCoins(const std::string& text) {
    if (shellView_) shellView_->showCoins(text);
}

engine::Node* ShellView::coinAnchor() {
    return shellView_ ? &shellView_->top().coinLabel() : nullptr;
}

void ShellView::showProfilePicture(const std::string& path) {
    if (shellView_) shellView_->top().showPicture(path);
}

}  // namespace lobby
