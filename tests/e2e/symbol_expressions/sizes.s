/* Sizes from the difference of two labels in every shape a size directive takes. */
.code
f:
IAU.ADD I1, I2, I3
g:
IAU.ADD I1, I2, I3
.Lh:
IAU.ADD I1, I2, I3
.size g_minus_f, g - f
.size g_minus_f_packed, g-f
.size here_minus_f, . - f
.size local_minus_f, .Lh - f
.size doubled_minus, g - - f
.size doubled_minus_packed, g--f
.size tabbed, g	-	f
.size number, 12
.size grouped, (2*8)
.size .Lh, g - f
.size f, g - f
NOP 6
