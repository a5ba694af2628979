// The home screen's and the card's share: the drawn picture saved as "wedding.png", then the share sheet.
#pragma once

namespace stage {
class Node;
class RenderTexture;
}  // namespace stage

// What the player reads when the picture could not be written (a full disk, most likely).
constexpr const char* kPictureNotSavedMessage = "The picture could not be saved.";

// Saves `picture` in the writable folder and, 0.3 s later (an action on `scene`), hands it to the
// share sheet. A picture that could not be saved is not handed on: a message box says so instead.
void sharePicture(stage::RenderTexture* picture, stage::Node* scene);
