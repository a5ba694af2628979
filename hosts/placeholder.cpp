// Empty until the hosts land.
