// Empty until the game code lands.
