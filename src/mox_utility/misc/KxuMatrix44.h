// 4 x 4 homogeneous transformation, row-major, row-vector convention: a
// point p maps to p x M, the translation is row 3 (elements 12, 13, 14), and
// applying X to M means M := M x X.
#ifndef KXU_MATRIX44_H
#define KXU_MATRIX44_H

class KxuMatrix44 {
public:
    // All 16 elements 0.
    KxuMatrix44();
    explicit KxuMatrix44(const double adElements[16]);

    static KxuMatrix44 Identity();
    // The process-wide tolerance of inversion, singularity tests and division.
    static double GetTolerance();

    void CopyTo(double adElements[16]) const;
    // Element (row, column), both 0..3.
    double operator()(int iRow, int iCol) const { return m_ad[4 * iRow + iCol]; }

    KxuMatrix44 operator*(const KxuMatrix44& b) const;
    KxuMatrix44& operator*=(const KxuMatrix44& b);
    // this x inverse(b); a singular b throws std::runtime_error "cannot inverse matrix".
    KxuMatrix44 operator/(const KxuMatrix44& b) const;
    KxuMatrix44& operator/=(const KxuMatrix44& b);

    // Scaling multiplies columns 0..2 of every row (M x diag(x, x, x, 1)).
    KxuMatrix44 operator*(double x) const;
    KxuMatrix44& operator*=(double x);
    // Scaling by 1 / x; unchanged when |x| is below the tolerance.
    KxuMatrix44 operator/(double x) const;
    KxuMatrix44& operator/=(double x);

    // false (matrix unchanged) when singular.
    bool Invert();
    void Transpose();
    void Scale(double a, double b, double c);
    void Translate(const double adT[3]);

    void RotateX(double dCos, double dSin);
    void RotateY(double dCos, double dSin);
    void RotateZ(double dCos, double dSin);
    void RotateX(double dAngle);
    void RotateY(double dAngle);
    void RotateZ(double dAngle);
    // About the axis through the origin; unchanged for a zero axis.
    void Rotate(const double adAxis[3], double dCos, double dSin);
    void Rotate(const double adAxis[3], double dAngle);
    // The rotation taking direction u onto v; unchanged when they are parallel.
    void RotateFromTo(const double adU[3], const double adV[3]);

    // false when an element is infinite, NaN or subnormal.
    bool IsValid() const;

private:
    double m_ad[16];
};

KxuMatrix44 operator*(double x, const KxuMatrix44& m);
// inverse(m * x); a singular result throws std::runtime_error "cannot inverse matrix".
KxuMatrix44 operator/(double x, const KxuMatrix44& m);

#endif
