// Rounding of coordinates and plane positions to decimal places.
#ifndef ST_ROUND_3D_COD_H
#define ST_ROUND_3D_COD_H

// Half away from zero to nDigit places; unchanged for nDigit <= 0.
double st_RoundValue(int nDigit, double dValue);
// The three coordinates rounded in place; nothing for nDigit <= 0. 0; 99
// for a null point (logged, "adCod").
int st_Round3DCod(int nDigit, double adCod[3]);

#endif
