// The application object: answers the engine's launch, background and foreground calls.
#pragma once

class AppDelegate {
public:
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
};

// The screen-fit metrics for a window of `width` x `height` pixels, stored in the globals.
void computeScreenFit(float width, float height);
