// Storage of the recipe registry; a function-local static so recipe files may register from
// their own static initialisers in any order.
#include "Registry.h"

namespace assetgen {

std::vector<Asset>& registry()
{
    static std::vector<Asset> assets;
    return assets;
}

}  // namespace assetgen
