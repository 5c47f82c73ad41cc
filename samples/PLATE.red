1
component	PLATE	PLATE.tbk	PLATE.tbk		S	TmFtZQ==	UGxhdGUgb2YgdGhlIHNhbXBsZQ==	U	TWF0ZXJpYWw=	c3RlZWw=
