/*
 * Creates polyline attributes and stores their frame and point blocks as keyed texts, then parses
 * those texts back into arrays. The display settings go into a single value entry at creation,
 * while frames and points are added later as properties. Point blocks consist of fixed lines of 80
 * characters, a header line followed by one line per point, and the reader finds the number of
 * points from the text length alone. Writer and reader therefore have to agree on line length,
 * field widths and keys. A polyline may carry several blocks under one key, and they are returned
 * together.
 */
#include "vuq_element/qox3_interface/ax_CreatePolyline.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_PmiScheme.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <cstring>

using namespace st_pmi;

namespace {

// AddValue stores through this adder, so frames and point blocks go through the same PMI_POLYLINE
// adder as properties added directly.
const Kind s_zPolyline = {"ax_AddPolylineProperty", ax_AddPolylineProperty};

// ST_LINE is part of the stored form. With another value, texts already written would be cut at
// the wrong places.
enum : int {
    ST_LAYER_MAX = 255,
    ST_LINE = 80,
};

// One line of a point block: the text filled with blanks to 80.
std::string st_Line(std::string strText)
{
    // resize would also cut a longer text, but three reals of 25 characters take 75 and the header
    // takes 8, so blanks are all it adds.
    strText.resize(ST_LINE, ' ');
    return strText;
}

int st_AddPoly(const char* acName, AX_ELEMENT* pzPolyline, const char* acKey, int nDimension, int iHeader,
               int nPoint, const double* adPoints)
{
    // A block without points is refused here because st_GetPoly would reject it on reading with
    // 30.
    if (adPoints == nullptr || nPoint < 1)
        return ax_Fail(acName, 1, "NULL input");
    std::string strBlock;
    try {
        // Reserving the full size first lets a lack of memory return 11 instead of reaching the
        // outer guard. Two points need (2 + 1) * 80 = 240 characters. The sum is done in size_t,
        // so the largest int can't overflow it.
        strBlock.reserve((static_cast<size_t>(nPoint) + 1) * ST_LINE);
    } catch (const std::exception&) {
        return ax_Fail(acName, 11, "ax_calloc");
    }
    strBlock += st_Line(FormatInt(iHeader));
    for (int m = 0; m < nPoint; ++m) {
        std::string strPoint;
        // Points lie one after another without gaps: in three dimensions point 1 starts at index
        // 3, in two at index 2.
        for (int k = 0; k < nDimension; ++k)
            strPoint += FormatReal(adPoints[static_cast<size_t>(m) * nDimension + k]);
        strBlock += st_Line(strPoint);
    }
    return AddValue(acName, s_zPolyline, pzPolyline, acKey, strBlock, 21);
}

// An array of point arrays handed to the caller, freed with its arrays on
// every other way out.
class st_PointArrays {
public:
    st_PointArrays() = default;
    st_PointArrays(const st_PointArrays&) = delete;
    st_PointArrays& operator=(const st_PointArrays&) = delete;
    // The count is that of the outer array, not of the rows filled so far. After HandOut it is
    // zero and the pointer is null.
    ~st_PointArrays() { ax_FreePointerArray(m_n, reinterpret_cast<void***>(&m_pp)); }

    bool Allocate(int n)
    {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(double*), &pv) != 0 || pv == nullptr)
            return false;
        // Pointer and count are set only once the allocation has succeeded, so the destructor
        // never sees a count without an array.
        m_pp = static_cast<double**>(pv);
        m_n = n;
        return true;
    }
    bool AllocateAt(int i, int nValue)
    {
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nValue), sizeof(double), &pv) != 0 || pv == nullptr)
            return false;
        m_pp[i] = static_cast<double*>(pv);
        return true;
    }
    double* At(int i) const { return m_pp[i]; }
    void HandOut(double*** ppp)
    {
        // With nowhere to put the arrays, they stay owned here and the destructor frees them.
        if (ppp == nullptr)
            return;
        *ppp = m_pp;
        // The caller owns the arrays from here on. Without this reset the destructor would free
        // them under the caller.
        m_pp = nullptr;
        m_n = 0;
    }

private:
    int m_n = 0;
    double** m_pp = nullptr;
};

// Counts the properties with the key, then fills one header, one point count and one row of
// coordinates for each, in property order. The block count is zero from the start and the arrays
// go out only at the end, so after an error the caller has a count of zero and no arrays to free.
int st_GetPoly(const char* acName, AX_ELEMENT* pzPolyline, const char* acKey, int nDimension, int* pnBlock,
               int** ppiHeader, int** ppnPoint, double*** pppdPoints)
{
    if (pnBlock == nullptr)
        return ax_Fail(acName, 1, "NULL output");
    *pnBlock = 0;
    PropertyList zList;
    if (zList.Read(pzPolyline) != 0)
        return ax_Fail(acName, 11, "ax_GetAttributeAllProperty");
    const int nBlock = zList.CountOf(acKey);
    Block<int> zHeader;
    Block<int> zCount;
    st_PointArrays zPoints;
    if (!zHeader.Allocate(nBlock))
        return ax_Fail(acName, 20, "ax_calloc");
    if (!zCount.Allocate(nBlock))
        return ax_Fail(acName, 21, "ax_calloc");
    // Without blocks the outer array is never allocated, and the caller gets null for the points.
    if (nBlock > 0 && !zPoints.Allocate(nBlock))
        return ax_Fail(acName, 22, "ax_calloc");
    int b = 0;
    // i runs over all properties and b only over those with the key. The bound on b keeps the
    // writes inside arrays sized by CountOf.
    for (int i = 0; i < zList.Count() && b < nBlock; ++i) {
        if (!zList.IsKey(i, acKey))
            continue;
        const char* acText = zList.Text(i);
        // Every line is parsed on its own, so no number is read past the
        // line, nor any line past the text.
        const size_t nLength = std::strlen(acText);
        // The first line is the header: 240 characters make three lines and so two points. An
        // incomplete last line is not counted, so the blanks that fill it are part of the data:
        // 235 characters would give only one point.
        const int nPoint = static_cast<int>(nLength / ST_LINE) - 1;
        // From here on the text has at least 160 characters, which makes the copies of whole lines
        // below stay inside it.
        if (nPoint < 1)
            return ax_Fail(acName, 30, "invalid number of points");
        if (!zPoints.AllocateAt(b, nPoint * nDimension))
            return ax_Fail(acName, 31, "ax_calloc");
        // Only 80 characters are ever copied in, so the last one stays zero and ends each line for
        // the parser.
        char acLine[ST_LINE + 1] = {};
        std::memcpy(acLine, acText, ST_LINE);
        int32_t iHeader = 0;
        if (!ParseInts(acLine, 1, &iHeader))
            return ax_Fail(acName, 40, "sscanf");
        for (int m = 0; m < nPoint; ++m) {
            std::memcpy(acLine, acText + static_cast<size_t>(m + 1) * ST_LINE, ST_LINE);
            // Row b is one flat array, and point m starts at m * nDimension, the same layout
            // st_AddPoly takes.
            if (!ParseReals(acLine, nDimension, zPoints.At(b) + static_cast<size_t>(m) * nDimension))
                return ax_Fail(acName, 41, "sscanf");
        }
        zHeader.Get()[b] = iHeader;
        zCount.Get()[b] = nPoint;
        ++b;
    }
    // Nothing after this point can return an error, so the caller never receives only part of the
    // arrays.
    zHeader.HandOut(ppiHeader);
    zCount.HandOut(ppnPoint);
    zPoints.HandOut(pppdPoints);
    *pnBlock = nBlock;
    return 0;
}

} // namespace

int ax_CreatePolyline(int iId, int nElement, AX_ELEMENT** apzElement, int iType, int iLayer, int iVisible,
                      int iPickable, int iColor, AX_ELEMENT** ppzPolyline)
{
    const char* const acName = "ax_CreatePolyline";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzOwner = nullptr;
        // The element count is passed by address, so the creation below works with whatever count
        // ChooseOwner leaves in it.
        if (const int iRc = ChooseOwner(acName, &nElement, apzElement, true, &pzOwner, 2))
            return iRc;
        // Any failure of the second form becomes 11 here. Its own code, such as 2 for a bad
        // visibility flag, does not reach the caller.
        if (ax_CreatePolyline2(iId, pzOwner, nElement, apzElement, iType, iLayer, iVisible, iPickable, iColor,
                               ppzPolyline) != 0)
            return ax_Fail(acName, 11, "ax_CreatePolyline2");
        return 0;
    });
}

int ax_CreatePolyline2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement, int iType, int iLayer,
                       int iVisible, int iPickable, int iColor, AX_ELEMENT** ppzPolyline)
{
    const char* const acName = "ax_CreatePolyline2";
    return KXU_GUARD_RC(acName, 99, [&] {
        // All arguments are checked before an id is obtained or anything is created. Code 1 is
        // shared by layer and type, and only the message tells them apart.
        if (iLayer < 0 || iLayer > ST_LAYER_MAX)
            return ax_Fail(acName, 1, "Invalid layer No.");
        if (iVisible != 0 && iVisible != 1)
            return ax_Fail(acName, 2, "Invalid disp flg");
        if (iPickable != 0 && iPickable != 1)
            return ax_Fail(acName, 3, "Invalid pick flg");
        if (iColor < -1)
            return ax_Fail(acName, 4, "Invalid color No.");
        if (nElement < 0 || (nElement != 0 && apzElement == nullptr))
            return ax_Fail(acName, 5, "NULL related element");
        if (iType < -1)
            return ax_Fail(acName, 1, "Invalid Type");
        // Five fields of 8 characters make one entry of 40, in the fixed order type, layer,
        // visible, pickable, colour.
        const std::vector<std::string> vEntry = {FormatInt(iType) + FormatInt(iLayer) + FormatInt(iVisible) +
                                                 FormatInt(iPickable) + FormatInt(iColor)};
        int iNewId = 0;
        if (const int iRc = ObtainId(acName, pzOwner, iId, &iNewId, 11))
            return iRc;
        // Holds the new polyline until HandOut. A return on failure to relate the elements or add
        // the entry discards it instead of leaving it half built.
        NewAttribute zPolyline(acName);
        if (const int iRc = zPolyline.Create(iNewId, PMI_POLYLINE, pzOwner, 21))
            return iRc;
        if (const int iRc = zPolyline.RelateAll(nElement, apzElement, 31))
            return iRc;
        if (const int iRc = zPolyline.AddEntries(vEntry, 41))
            return iRc;
        // Without an out-parameter nobody could reach the polyline: it goes.
        if (ppzPolyline != nullptr)
            zPolyline.HandOut(ppzPolyline);
        return 0;
    });
}

// Has the same parameters as ax_AddNoteProperty, as the Kind entry above needs for its function
// pointer.
int ax_AddPolylineProperty(AX_ELEMENT* pzPolyline, const char* acKey, const char* acText)
{
    const char* const acName = "ax_AddPolylineProperty";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return AddTypedProperty(acName, PMI_POLYLINE, pzPolyline, acKey, acText); });
}

int ax_AddPolyline2DFrame(AX_ELEMENT* pzPolyline, const double* adOrigin, const double* adU, const double* adV)
{
    const char* const acName = "ax_AddPolyline2DFrame";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (adOrigin == nullptr || adU == nullptr || adV == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        double dTol = 0.0;
        // The tolerance decides which vectors count as zero, so a very short u or v is refused as
        // well, with 11 or 12.
        if (!ZeroLengthTolerance(&dTol))
            return ax_Fail(acName, 2, "ax_GetModelTolerance");
        double adUnitU[3] = {};
        double adUnitV[3] = {};
        if (hxVecUnt(dTol, adU, adUnitU) != 0)
            return ax_Fail(acName, 11, "zero u-vector");
        if (hxVecUnt(dTol, adV, adUnitV) != 0)
            return ax_Fail(acName, 12, "zero v-vector");
        // The directions are stored at unit length: a u of (3, 0, 0) is written as (1, 0, 0), and
        // its length can't be read back. The origin is stored as given. Each vector is scaled on
        // its own, so the angle between them stays as passed.
        const std::string strFrame = FormatTriples(adOrigin, adUnitU) + PMI_GAP + FormatTriple(adUnitV);
        return AddValue(acName, s_zPolyline, pzPolyline, "2D_FRAME", strFrame, 21);
    });
}

// adPoints holds 2 * nPoint values. Each point fills 50 characters of its line, the rest is blank.
int ax_AddPolyline2DPoly(AX_ELEMENT* pzPolyline, int iHeader, int nPoint, const double* adPoints)
{
    const char* const acName = "ax_AddPolyline2DPoly";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return st_AddPoly(acName, pzPolyline, "2D_POLYLN", 2, iHeader, nPoint, adPoints); });
}

// adPoints holds 3 * nPoint values, 75 characters to a line.
int ax_AddPolyline3DPoly(AX_ELEMENT* pzPolyline, int iHeader, int nPoint, const double* adPoints)
{
    const char* const acName = "ax_AddPolyline3DPoly";
    return KXU_GUARD_RC(acName, 99,
                        [&] { return st_AddPoly(acName, pzPolyline, "3D_POLYLN", 3, iHeader, nPoint, adPoints); });
}

int ax_GetPolylineAllProperty(AX_ELEMENT* pzPolyline, int* pnCount, char*** pppKey, char*** pppText)
{
    return ax_GetAttributeAllProperty(pzPolyline, pnCount, pppKey, pppText);
}

int ax_GetPolyline2DFrame(AX_ELEMENT* pzPolyline, int* pbFound, double* adOrigin, double* adU, double* adV)
{
    const char* const acName = "ax_GetPolyline2DFrame";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The result when no frame is stored: the origin at zero, u along x and v along y. A
        // caller can use it without looking at the flag.
        double adFrame[9] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
        if (const int iRc = GetReals(acName, pzPolyline, "2D_FRAME", 9, pbFound, adFrame, OPTIONAL, 21))
            return iRc;
        // The nine numbers are origin, u and v, in the order in which ax_AddPolyline2DFrame writes
        // them.
        for (int k = 0; k < 3; ++k) {
            if (adOrigin != nullptr)
                adOrigin[k] = adFrame[k];
            if (adU != nullptr)
                adU[k] = adFrame[3 + k];
            if (adV != nullptr)
                adV[k] = adFrame[6 + k];
        }
        return 0;
    });
}

// For two blocks of 3 and 5 points the counts are 3 and 5, and the rows hold 6 and 10 values. Each
// row is an allocation of its own, besides the outer array.
int ax_GetPolyline2DPoly(AX_ELEMENT* pzPolyline, int* pnBlock, int** ppiHeader, int** ppnPoint, double*** pppdPoints)
{
    const char* const acName = "ax_GetPolyline2DPoly";
    return KXU_GUARD_RC(acName, 99, [&] {
        return st_GetPoly(acName, pzPolyline, "2D_POLYLN", 2, pnBlock, ppiHeader, ppnPoint, pppdPoints);
    });
}

// Reads only blocks stored under "3D_POLYLN", with three values to a point. Blocks added in two
// dimensions have their own key and don't appear here.
int ax_GetPolyline3DPoly(AX_ELEMENT* pzPolyline, int* pnBlock, int** ppiHeader, int** ppnPoint, double*** pppdPoints)
{
    const char* const acName = "ax_GetPolyline3DPoly";
    return KXU_GUARD_RC(acName, 99, [&] {
        return st_GetPoly(acName, pzPolyline, "3D_POLYLN", 3, pnBlock, ppiHeader, ppnPoint, pppdPoints);
    });
}
