Rem% note: a=b+c
x = 1 Rem! a=b+c
REM#x=1+2
y = 2 REM## a=b+c
REM! see /' here
Rem%=3: Rem$="x": rem&h=1
If a Then
y = 4_
+ 5
z = &hFFul_ ' c
  - 1.5e3#_
+ 7ull
w = &b101_
&o17
End If
DATA 4_
x = 1abc_
y=2
