// The source CAD system's "no colour": Creo Elements/Direct (CAD ids 110 and
// 112) writes the basic colours 0 to 12 for elements it did not colour;
// every other system writes a negative id.
#ifndef ST_NO_COLOR_H
#define ST_NO_COLOR_H

#include <cstdint>

inline bool st_IsNoColor(int32_t iCadId, int iColor)
{
    const bool bDirect = iCadId == 110 || iCadId == 112;
    return bDirect ? iColor < 13 : iColor < 0;
}

#endif
