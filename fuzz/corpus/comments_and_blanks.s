/* block
   comment */ .code
	IAU.ADD	I1,	I2,   I3   // trailing
IAU.ADD I1, I2, I3 /* inline */ || SAU.ADD.I32 I4, I5, I6
x = y /
   "a  b"   c
IAU.ADD I1, I2, I3; IAU.ADD I4, I5, I6
