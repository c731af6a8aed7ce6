#pragma once

// Limits for a field in an editor's property panel. In the running game they only hold their values.
namespace Tamberlo {

struct MinVectorAttribute {
    float minX = 0, minY = 0, minZ = 0, minW = 0;
};

struct MinVectorIntAttribute {
    int minX = 0, minY = 0, minZ = 0, minW = 0;
};

struct RangeVectorAttribute {
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0, minW = 0, maxW = 0;
};

struct RangeVectorIntAttribute {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

struct ReadOnlyAttribute {
    const bool RuntimeOnly = false;
};

} // namespace Tamberlo
