demo.bas
----
COMPIL_NAME = "a&b.exe"
COMPIL_RC=x|y.rc_END_RC_ before _BEGIN_RC_
