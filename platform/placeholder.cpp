// Empty until the stand-ins land.
