/*
 * Writes points and boxes to the archive as runs of doubles, reads them back, and widens boxes
 * over points. The box operators chain the point operators, so a 2D box takes 4 doubles and a 3D
 * box 6, and reading must keep the order of writing. A box has no flag for being empty: the
 * infinite bounds set by MakeEmpty say it, and IsEmpty and the readers rely on them.
 */
#include "mox_model/archive/KxmGlobalFuncs.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/base/KxuGuard.h"

#include <limits>

namespace mox {

namespace {

const double INF = std::numeric_limits<double>::infinity();

// Two separate tests, since the first point in an empty box must set both bounds: 5 against
// +infinity and -infinity gives 5 and 5. A NaN fails both and changes nothing.
void st_Widen(double d, double& rdMin, double& rdMax)
{
    if (d < rdMin)
        rdMin = d;
    if (d > rdMax)
        rdMax = d;
}

} // namespace

void KxmBox2D::MakeEmpty()
{
    m_zMin.x = m_zMin.y = INF;
    m_zMax.x = m_zMax.y = -INF;
}

bool KxmBox2D::IsEmpty() const
{
    // A single point has equal bounds and is not empty. The negated form makes a NaN bound count
    // as empty.
    return !(m_zMin.x <= m_zMax.x && m_zMin.y <= m_zMax.y);
}

void KxmBox2D::AddPoint(const KxmPoint2D& p)
{
    st_Widen(p.x, m_zMin.x, m_zMax.x);
    st_Widen(p.y, m_zMin.y, m_zMax.y);
}

void KxmBox3D::MakeEmpty()
{
    m_zMin.x = m_zMin.y = m_zMin.z = INF;
    m_zMax.x = m_zMax.y = m_zMax.z = -INF;
}

bool KxmBox3D::IsEmpty() const
{
    return !(m_zMin.x <= m_zMax.x && m_zMin.y <= m_zMax.y && m_zMin.z <= m_zMax.z);
}

void KxmBox3D::AddPoint(const KxmPoint3D& p)
{
    st_Widen(p.x, m_zMin.x, m_zMax.x);
    st_Widen(p.y, m_zMin.y, m_zMax.y);
    st_Widen(p.z, m_zMin.z, m_zMax.z);
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPoint2D& p)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPoint2D& p)", [&]() -> KxmArchive& {
        ar.WriteDouble(p.x);
        ar.WriteDouble(p.y);
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPoint2D& p)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPoint2D& p)", [&]() -> KxmArchive& {
        // Read into a copy: a short read leaves the point as it was.
        KxmPoint2D zRead;
        zRead.x = ar.ReadDouble();
        zRead.y = ar.ReadDouble();
        p = zRead;
        return ar;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPoint3D& p)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmPoint3D& p)", [&]() -> KxmArchive& {
        ar.WriteDouble(p.x);
        ar.WriteDouble(p.y);
        ar.WriteDouble(p.z);
        return ar;
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmPoint3D& p)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmPoint3D& p)", [&]() -> KxmArchive& {
        KxmPoint3D zRead;
        zRead.x = ar.ReadDouble();
        zRead.y = ar.ReadDouble();
        zRead.z = ar.ReadDouble();
        p = zRead;
        return ar;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmBox2D& box)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmBox2D& box)", [&]() -> KxmArchive& {
        return ar << box.GetMin() << box.GetMax();
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmBox2D& box)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmBox2D& box)", [&]() -> KxmArchive& {
        box.MakeEmpty();
        KxmPoint2D zMin, zMax;
        ar >> zMin >> zMax;
        // Adding the stored points of an empty box would widen it to -infinity..+infinity, which
        // IsEmpty takes for a full box.
        if (zMin.x < INF) {
            box.AddPoint(zMin);
            box.AddPoint(zMax);
        }
        return ar;
    });
}

KxmArchive& operator<<(KxmArchive& ar, const KxmBox3D& box)
{
    return KXU_GUARD("operator<<(KxmArchive& ar, const KxmBox3D& box)", [&]() -> KxmArchive& {
        return ar << box.GetMin() << box.GetMax();
    });
}

KxmArchive& operator>>(KxmArchive& ar, KxmBox3D& box)
{
    return KXU_GUARD("operator>>(KxmArchive& ar, KxmBox3D& box)", [&]() -> KxmArchive& {
        box.MakeEmpty();
        KxmPoint3D zMin, zMax;
        ar >> zMin >> zMax;
        // AddPoint puts the corners in order: (3, 0, 0) and (1, 2, 5) give the minimum (1, 0, 0)
        // and the maximum (3, 2, 5).
        if (zMin.x < INF) {
            box.AddPoint(zMin);
            box.AddPoint(zMax);
        }
        return ar;
    });
}

} // namespace mox
