// A surface the fitting owns for a while: freed on every way out.
#ifndef ST_FITTING_SURFACE_H
#define ST_FITTING_SURFACE_H

#include "nurbs/zb/zb_record.h"

#include <memory>

struct st_SurfaceDeleter {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using st_Surface = std::unique_ptr<NF_SURFACE, st_SurfaceDeleter>;

// A copy of pz; empty for a null surface or a failed copy.
inline st_Surface st_CopySurface(const NF_SURFACE* pz)
{
    NF_SURFACE* p = nullptr;
    if (pz == nullptr || nfCpyNbf(pz, &p) != 0) {
        if (p != nullptr)
            nfFreNbf(&p);
        return st_Surface();
    }
    return st_Surface(p);
}

#endif
