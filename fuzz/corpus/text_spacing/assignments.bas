x=a+b*(c-1)
y+=1:z->w=p<>q
Print "a=b";x' note=1
If a>=1e-5 And b<=-2 Then c=&HFF
   s = "open
still open" 
		Arr(i,j)=  k
