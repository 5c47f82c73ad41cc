1
component	ASM	sample.tbk	sample.tbk	
component	PLATE	PLATE.tbk	PLATE.tbk	PLATE	S	TmFtZQ==	UGxhdGUgb2YgdGhlIHNhbXBsZQ==	U	TWF0ZXJpYWw=	c3RlZWw=
component	BUMP	BUMP.tbk	BUMP.tbk	BUMP	S	TmFtZQ==	QnVtcCBvZiB0aGUgc2FtcGxl
