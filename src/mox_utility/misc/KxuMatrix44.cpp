/*
 * Implements row-vector transforms in which scaling, translation and rotation multiply on the
 * right, so successive calls act on a point in the order they are made. Scale and Translate edit
 * the elements directly, while the rotations build a matrix and pass it to operator*=. Inversion
 * goes through InvertMatrix: Invert reports failure as false, and a local helper turns that into
 * the exception thrown by the division operators.
 */
#include "mox_utility/misc/KxuMatrix44.h"

#include "mox_utility/misc/KxuLuDecompose.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// Works on a copy and throws before anything is assigned, so a failed operator/= leaves its left
// operand unchanged.
KxuMatrix44 Inverse(const KxuMatrix44& m)
{
    KxuMatrix44 zInv(m);
    if (!zInv.Invert())
        throw std::runtime_error("cannot inverse matrix");
    return zInv;
}

KxuMatrix44 FromRows(double a0, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                     double a8, double a9, double a10, double a11, double a12, double a13, double a14, double a15)
{
    const double ad[16] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15};
    return KxuMatrix44(ad);
}

double Length(const double ad[3])
{
    return std::sqrt(ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2]);
}

} // namespace

KxuMatrix44::KxuMatrix44()
{
    std::memset(m_ad, 0, sizeof(m_ad));
}

KxuMatrix44::KxuMatrix44(const double adElements[16])
{
    std::memcpy(m_ad, adElements, sizeof(m_ad));
}

KxuMatrix44 KxuMatrix44::Identity()
{
    KxuMatrix44 z;
    z.m_ad[0] = z.m_ad[5] = z.m_ad[10] = z.m_ad[15] = 1.0;
    return z;
}

double KxuMatrix44::GetTolerance()
{
    static const double s_dTolerance = 1e-15;
    return s_dTolerance;
}

void KxuMatrix44::CopyTo(double adElements[16]) const
{
    std::memcpy(adElements, m_ad, sizeof(m_ad));
}

KxuMatrix44 KxuMatrix44::operator*(const KxuMatrix44& b) const
{
    // The product is built in a separate matrix, so either operand may also be the target, as in m
    // *= m.
    KxuMatrix44 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            double d = 0.0;
            for (int k = 0; k < 4; ++k)
                d += m_ad[4 * i + k] * b.m_ad[4 * k + j];
            r.m_ad[4 * i + j] = d;
        }
    }
    return r;
}

KxuMatrix44& KxuMatrix44::operator*=(const KxuMatrix44& b)
{
    *this = *this * b;
    return *this;
}

KxuMatrix44 KxuMatrix44::operator/(const KxuMatrix44& b) const
{
    return *this * Inverse(b);
}

KxuMatrix44& KxuMatrix44::operator/=(const KxuMatrix44& b)
{
    *this = *this * Inverse(b);
    return *this;
}

KxuMatrix44 KxuMatrix44::operator*(double x) const
{
    KxuMatrix44 r(*this);
    r *= x;
    return r;
}

KxuMatrix44& KxuMatrix44::operator*=(double x)
{
    // Column 3 stays as it is, so a point's w is not scaled along with x, y and z.
    Scale(x, x, x);
    return *this;
}

KxuMatrix44 KxuMatrix44::operator/(double x) const
{
    KxuMatrix44 r(*this);
    r /= x;
    return r;
}

KxuMatrix44& KxuMatrix44::operator/=(double x)
{
    if (std::fabs(x) < GetTolerance())
        return *this;
    return *this *= 1.0 / x;
}

KxuMatrix44 operator*(double x, const KxuMatrix44& m)
{
    return m * x;
}

KxuMatrix44 operator/(double x, const KxuMatrix44& m)
{
    // For the identity and x = 2 this gives diag(0.5, 0.5, 0.5, 1).
    return Inverse(m * x);
}

bool KxuMatrix44::Invert()
{
    double ad[16];
    // Any nonzero code gives false, so running out of memory looks the same to the caller as a
    // singular matrix.
    if (InvertMatrix(GetTolerance(), 4, m_ad, ad) != 0)
        return false;
    std::memcpy(m_ad, ad, sizeof(m_ad));
    return true;
}

void KxuMatrix44::Transpose()
{
    for (int i = 0; i < 4; ++i) {
        // Starting above the diagonal swaps each pair once; a full loop would swap it back.
        for (int j = i + 1; j < 4; ++j) {
            double d = m_ad[4 * i + j];
            m_ad[4 * i + j] = m_ad[4 * j + i];
            m_ad[4 * j + i] = d;
        }
    }
}

void KxuMatrix44::Scale(double a, double b, double c)
{
    // Row 3 is included, so an existing translation is scaled too.
    for (int i = 0; i < 4; ++i) {
        m_ad[4 * i + 0] *= a;
        m_ad[4 * i + 1] *= b;
        m_ad[4 * i + 2] *= c;
    }
}

// Relies on column 3 being 0 in rows 0 to 2; otherwise those rows would change as well.
void KxuMatrix44::Translate(const double adT[3])
{
    // M x T for an affine M only changes row 3.
    for (int j = 0; j < 3; ++j)
        m_ad[12 + j] += m_ad[15] * adT[j];
}

// The two values must be the cosine and sine of one angle; this is not checked. A positive angle
// turns y towards z.
void KxuMatrix44::RotateX(double dCos, double dSin)
{
    *this *= FromRows(1, 0, 0, 0, 0, dCos, dSin, 0, 0, -dSin, dCos, 0, 0, 0, 0, 1);
}

// A positive angle turns z towards x, which is why the minus sign sits in row 0 here.
void KxuMatrix44::RotateY(double dCos, double dSin)
{
    *this *= FromRows(dCos, 0, -dSin, 0, 0, 1, 0, 0, dSin, 0, dCos, 0, 0, 0, 0, 1);
}

// A positive angle turns x towards y.
void KxuMatrix44::RotateZ(double dCos, double dSin)
{
    *this *= FromRows(dCos, dSin, 0, 0, -dSin, dCos, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

void KxuMatrix44::RotateX(double dAngle)
{
    RotateX(std::cos(dAngle), std::sin(dAngle));
}

void KxuMatrix44::RotateY(double dAngle)
{
    RotateY(std::cos(dAngle), std::sin(dAngle));
}

void KxuMatrix44::RotateZ(double dAngle)
{
    RotateZ(std::cos(dAngle), std::sin(dAngle));
}

void KxuMatrix44::Rotate(const double adAxis[3], double dCos, double dSin)
{
    // Q turns the axis into the XZ plane, P onto +Z; rotate about Z there and
    // turn back: R = Q P Z P^-1 Q^-1.
    const double x = adAxis[0], y = adAxis[1], z = adAxis[2];
    const double f = x * x + y * y;
    const double h = Length(adAxis);
    // A zero axis names no rotation (the division below would give NaN).
    if (!(h >= GetTolerance()))
        return;

    KxuMatrix44 zQ = Identity();
    // An axis along Z has s = 0 and needs no first turn; dividing by s would give NaN.
    if (x != 0.0 || y != 0.0) {
        const double s = std::sqrt(f);
        // Turns by minus the axis's angle in the XY plane: (1, 2, -2) becomes (sqrt(5), 0, -2).
        zQ.RotateZ(x / s, -(y / s));
    }
    KxuMatrix44 zP = Identity();
    // Continuing that example, h = 3, the cosine is -2/3 and the sine -sqrt(5)/3, which takes
    // (sqrt(5), 0, -2) to (0, 0, 3).
    zP.RotateY(z / h, -std::sqrt(f / (h * h)));
    KxuMatrix44 zZ = Identity();
    zZ.RotateZ(dCos, dSin);

    KxuMatrix44 zR = zQ * zP * zZ * Inverse(zP) * Inverse(zQ);
    *this *= zR;
}

void KxuMatrix44::Rotate(const double adAxis[3], double dAngle)
{
    Rotate(adAxis, std::cos(dAngle), std::sin(dAngle));
}

void KxuMatrix44::RotateFromTo(const double adU[3], const double adV[3])
{
    const double dLu = Length(adU);
    const double dLv = Length(adV);
    // A zero direction has no orientation to rotate.
    if (!(dLu >= GetTolerance()) || !(dLv >= GetTolerance()))
        return;
    const double u[3] = {adU[0] / dLu, adU[1] / dLu, adU[2] / dLu};
    const double v[3] = {adV[0] / dLv, adV[1] / dLv, adV[2] / dLv};
    // For unit vectors the cross product has the sine of the angle as its length and the dot
    // product is the cosine, so no inverse trigonometry is needed.
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double dLw = Length(w);
    // Opposite directions also end here, because their cross product is zero and names no axis.
    if (!(dLw >= GetTolerance()))
        return;
    // For u = (2, 0, 0) and v = (0, 3, 3) the cosine is 0 and the sine 1, a quarter turn. Rotate
    // divides by the axis length itself, so w can go in unnormalised.
    Rotate(w, u[0] * v[0] + u[1] * v[1] + u[2] * v[2], dLw);
}

bool KxuMatrix44::IsValid() const
{
    for (double d : m_ad) {
        if (std::isinf(d) || std::isnan(d))
            return false;
        // Zero is let through first, since it is below DBL_MIN but not subnormal.
        if (d != 0.0 && std::fabs(d) < DBL_MIN)
            return false;
    }
    return true;
}
