2#x=1 REM set x=y+1
y = 2 REM ratio 1/'2
If a=1 Then REM c=d
If a Then b=1 Else REM e=f _
10 REM g=h
lbl: REM i=j
20 DATA Jones-Smith,x=1
DATA a-b, "c'd" ' e=f
DATA x REM y=z
DATA PREMIUM,"a:b",c:d=1
DATA !"\"a:", 1 _
DATA 1,2 /' table
  a=b
'/ c=d
x = a + _ /' note
b=1
a=f(1, _ first=arg
2)
c = d _# e
i+=>1: j and=>2: k orelse=>3: s &=>t
i + => 1
