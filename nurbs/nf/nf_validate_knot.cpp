/*
 * Removes surplus interior knots from a surface, with one line of control points for each, and
 * builds a new surface from what is left. The knots and the control net are copied out first, so
 * the input is never altered. Both directions are reduced on the same net, and only if something
 * was dropped is a surface built and given the input's flags.
 */
#include "nurbs/nf/nf_validate_knot.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

int Fail(int iCode, const char* acText)
{
    erPush("st_ValidateKnot", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Control points [u][v][4], v fastest, of nu x nv.
struct Net {
    // Point (i, j) starts at 4 * (i * nv + j), so the layout depends on nv and the two must change
    // together.
    std::vector<double> v;
    int32_t nu = 0, nv = 0;
    void DropU(int32_t i)
    {
        // The points of one u index lie side by side, so a single erase of 4 * nv numbers is
        // enough.
        v.erase(v.begin() + static_cast<ptrdiff_t>(i) * nv * 4, v.begin() + static_cast<ptrdiff_t>(i + 1) * nv * 4);
        --nu;
    }
    void DropV(int32_t j)
    {
        // The points to drop are spread over the array, one in each u line, so the rest is copied
        // to a new one. nv falls only afterwards because the indices still use the old width.
        std::vector<double> w;
        w.reserve(v.size());
        for (int32_t i = 0; i < nu; ++i)
            for (int32_t b = 0; b < nv; ++b)
                if (b != j)
                    w.insert(w.end(), v.begin() + 4 * (static_cast<size_t>(i) * nv + b),
                             v.begin() + 4 * (static_cast<size_t>(i) * nv + b) + 4);
        v.swap(w);
        --nv;
    }
};

// Walks the interior knots of one direction; a run that reaches the order
// loses its current knot and the control line (knot index - order), so a
// longer run keeps order - 1 copies. The number of lines removed.
int32_t Reduce(std::vector<double>& vKnot, int32_t k, double eps, Net& net, bool bU)
{
    int32_t nRemoved = 0;
    int32_t nRun = 1;
    int32_t c = k;
    // The bound is read again each time because a drop shortens the net. With order 4, eight
    // points and 0.5 four times, the run reaches 4 at c = 7: knot 7 and column 3 go, seven points
    // remain and the walk ends.
    while (c <= (bU ? net.nu : net.nv) - 1) {
        nRun = std::fabs(vKnot[c] - vKnot[c - 1]) <= eps ? nRun + 1 : 1;
        if (nRun >= k) {
            vKnot.erase(vKnot.begin() + c);
            if (bU)
                net.DropU(c - k);
            else
                net.DropV(c - k);
            ++nRemoved;
            // The copies still standing before place c count as order - 1, so one more equal knot
            // is dropped too.
            nRun = k - 1;
            continue;  // the next knot has moved into place c
        }
        ++c;
    }
    return nRemoved;
}

} // namespace

extern "C" void st_CopySurfFlags(const NF_SURFACE* pzFrom, NF_SURFACE* pzTo)
{
    if (pzFrom == nullptr || pzTo == nullptr)
        return;
    ZB_CHANGE_HEADER* h = &pzTo->chghdr;
    zbSetIntField(h, &pzTo->type, pzFrom->type);
    zbSetIntField(h, &pzTo->uclsflg, pzFrom->uclsflg);
    zbSetIntField(h, &pzTo->vclsflg, pzFrom->vclsflg);
    zbSetIntField(h, &pzTo->upolflg, pzFrom->upolflg);
    zbSetIntField(h, &pzTo->vpolflg, pzFrom->vpolflg);
    zbSetIntField(h, &pzTo->uratflg, pzFrom->uratflg);
    zbSetIntField(h, &pzTo->vratflg, pzFrom->vratflg);
}

extern "C" int st_ValidateKnot(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t* piChanged,
                               NF_SURFACE** ppzSurface)
{
    if (pzTol == nullptr || pzSurface == nullptr || piChanged == nullptr || ppzSurface == nullptr)
        return Fail(1, "NULL pointer");
    int32_t ku = 0, kv = 0, nu = 0, nv = 0, nKu = 0, nKv = 0;
    if (nfGetInt(pzSurface, &ku, &kv, &nu, &nv, &nKu, &nKv) != 0 || ku < 1 || kv < 1 || nu < ku || nv < kv)
        return Fail(11, "nfGetInt");
    std::vector<double> vU, vV;
    Net net;
    if (!zb::Resize(vU, static_cast<size_t>(nu + ku)))
        return Fail(12, "calloc");
    if (!zb::Resize(vV, static_cast<size_t>(nv + kv)))
        return Fail(13, "calloc");
    if (!zb::Resize(net.v, 4 * static_cast<size_t>(nu) * static_cast<size_t>(nv)))
        return Fail(14, "calloc");
    net.nu = nu, net.nv = nv;
    if (nfGetDbl(pzSurface, net.v.data(), vU.data(), vV.data()) != 0)
        return Fail(15, "nfGetDbl");
    const double eps = pzTol->undflw;
    // The order of the two calls does not matter, as each changes only its own knots and its own
    // count of the net.
    const int32_t nDropped = Reduce(vU, ku, eps, net, true) + Reduce(vV, kv, eps, net, false);
    if (nDropped == 0) {
        *piChanged = 0;
        return 0;
    }
    // The outputs are written only once the build has succeeded, so a failure leaves the caller's
    // values as they were.
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(ku, kv, net.nu, net.nv, net.v.data(), vU.data(), vV.data(), &pzNew) != 0)
        return Fail(31, "nfStNURB");
    st_CopySurfFlags(pzSurface, pzNew);
    *ppzSurface = pzNew;
    *piChanged = 1;
    return 0;
}
