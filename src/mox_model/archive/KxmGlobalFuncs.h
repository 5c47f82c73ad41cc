// Points and axis-aligned boxes as the archive stores them: a 2D point is
// x, y; a 3D point (or vector) x, y, z; a box its minimum point, then its
// maximum point. An empty box has +infinity as minimum and -infinity as
// maximum in every coordinate, is written so and read back empty.
#ifndef KXM_GLOBAL_FUNCS_H
#define KXM_GLOBAL_FUNCS_H

namespace mox {

class KxmArchive;

struct KxmPoint2D {
    double x = 0.0;
    double y = 0.0;
};

struct KxmPoint3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Empty after construction; AddPoint widens it coordinate by coordinate.
class KxmBox2D {
public:
    KxmBox2D() { MakeEmpty(); }
    void MakeEmpty();
    bool IsEmpty() const;
    void AddPoint(const KxmPoint2D& p);
    const KxmPoint2D& GetMin() const { return m_zMin; }
    const KxmPoint2D& GetMax() const { return m_zMax; }

private:
    KxmPoint2D m_zMin;
    KxmPoint2D m_zMax;
};

class KxmBox3D {
public:
    KxmBox3D() { MakeEmpty(); }
    void MakeEmpty();
    bool IsEmpty() const;
    void AddPoint(const KxmPoint3D& p);
    const KxmPoint3D& GetMin() const { return m_zMin; }
    const KxmPoint3D& GetMax() const { return m_zMax; }

private:
    KxmPoint3D m_zMin;
    KxmPoint3D m_zMax;
};

KxmArchive& operator<<(KxmArchive& ar, const KxmPoint2D& p);
KxmArchive& operator>>(KxmArchive& ar, KxmPoint2D& p);
KxmArchive& operator<<(KxmArchive& ar, const KxmPoint3D& p);
KxmArchive& operator>>(KxmArchive& ar, KxmPoint3D& p);
// Reading makes the box empty, and adds the two points read unless the
// first value read is +infinity (the stored box was empty); a minimum above
// its maximum is thus read as the box of the two points.
KxmArchive& operator<<(KxmArchive& ar, const KxmBox2D& box);
KxmArchive& operator>>(KxmArchive& ar, KxmBox2D& box);
KxmArchive& operator<<(KxmArchive& ar, const KxmBox3D& box);
KxmArchive& operator>>(KxmArchive& ar, KxmBox3D& box);

} // namespace mox

#endif
